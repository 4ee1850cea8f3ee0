#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/canvas.h"

namespace art::svg {

/// An element of a drawing, with its attributes as written.
struct Element {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;

    /// The value of an attribute, or `fallback` if it has none.
    std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
    double Number(std::string_view attribute, double fallback = 0) const;
};

/// Reads the drawings of assets/: elements, attributes in double quotes, comments and text, which is left
/// out. Throws std::invalid_argument on anything else.
Element ReadDocument(std::string_view source);

/// A CSS style sheet of class rules such as ".a,.b{stroke:#fff;stroke-width:2px}": the properties by class.
using StyleSheet = std::map<std::string, std::map<std::string, std::string>, std::less<>>;
StyleSheet ReadStyleSheet(std::string_view css);

/// One step of a path, in absolute coordinates. Arcs keep their radii, turn and flags in `values`.
struct PathStep {
    char command;  ///< One of M, L, C, Q, A and Z.
    std::vector<double> values;
};
/// The steps of a path's "d", with H, V, S and T and the relative forms written out.
std::vector<PathStep> ReadPath(std::string_view data);

/// A transform such as "translate(3 4) rotate(10 63 52)": translate, scale, rotate and matrix.
cairo_matrix_t ReadTransform(std::string_view text);

/// A colour of three or six hexadecimal digits, such as "#fff".
Ink ReadColor(std::string_view text);

/// The numbers of a list such as "1 2,3-4.5.5", as in a path or a transform.
std::vector<double> ReadNumbers(std::string_view text);
/// The first of them, or `fallback` if there is none.
double FirstNumber(std::string_view text, double fallback);

}  // namespace art::svg

# Script: writes every SVG below FOLDER into the C++ source OUTPUT, so that the programs run from anywhere.
file(GLOB_RECURSE names RELATIVE ${FOLDER} ${FOLDER}/*.svg)
set(source "#include \"art/svg.h\"\n\nstd::string_view art::Asset([[maybe_unused]] std::string_view name) {\n")
foreach(name IN LISTS names)
    file(READ ${FOLDER}/${name} content)
    string(APPEND source "    if (name == \"${name}\") return R\"asset(${content})asset\";\n")
endforeach()
file(WRITE ${OUTPUT} "${source}    return {};\n}\n")

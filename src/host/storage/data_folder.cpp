/*
 * Claims the data folder for one process through a lock on a file in it, and moves unusable files
 * out of the way under free names.
 */
#include "host/storage/data_folder.h"

#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <stdexcept>

namespace host {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    // Mode "a" creates the file if need be, and "e" keeps child programs from inheriting the
    // descriptor, and with it the lock.
    if (!error && access(path_.c_str(), W_OK) == 0) lock_.reset(std::fopen((path_ / "lock").c_str(), "ae"));
    if (!lock_) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error("The data folder " + path_.string() + " cannot be written (" + reason +
                                 ").");
    }
    // The system lifts the lock when the process ends, however it does.
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The file stays behind after a run; what counts is the lock on it, not its presence.
        throw std::runtime_error("Another copy of the game is already running on the data folder " +
                                 path_.string() + ".");
    }
}

fs::path DataFolder::Default() {
    return fs::path(g_get_user_data_dir()) / "blackjack";
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // Renaming would replace an existing file, so earlier ones are stepped over: ".damaged",
    // ".damaged-2", ".damaged-3".
    for (int number = 2; fs::exists(aside); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    fs::rename(file, aside);
    std::cerr << file.string() << " cannot be read and has been set aside as " << aside.string() << ".\n";
    return aside;
}

}  // namespace host

/*
 * Finds the folders the game uses and keeps two copies from sharing one data folder.
 * DataFolderLock makes the folder, checks that it can be written and holds a lock on a file in it
 * for as long as the object lives. A folder that cannot be found or used ends in an exception.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/desktop/desktop.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// Empty unless the variable holds an absolute path.
fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ThrowUnwritable(folder, error.message());
  // Creating a folder that already exists succeeds even when it is read-only, so permission is
  // tested separately.
  if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));

  descriptor_ = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) ThrowUnwritable(folder, std::strerror(errno));
  // A file system without locks is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor doesn't run when the constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
  }
}

// Closing the descriptor gives up the lock; the .lock file itself stays.
DataFolderLock::~DataFolderLock() { close(descriptor_); }

fs::path DefaultDataFolder() {
  if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "merge-lirra";
  if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/merge-lirra";
  throw std::runtime_error("there is no home folder to keep the game in; name one with --data-dir");
}

fs::path FindAssetFolder() {
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  // For a program in /opt/game/bin this tries /opt/game/bin, /opt/game and /opt, and stops at the
  // root without trying it. If the link cannot be read, the path is empty and the loop doesn't
  // run.
  for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets", error)) return folder / "assets";
  }
  throw std::runtime_error(fmt::format("cannot find the assets folder in or above {}", programFolder.string()));
}

}  // namespace platform::desktop

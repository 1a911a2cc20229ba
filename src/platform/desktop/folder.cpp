/*
 * Keeps files by name under one top folder. A name first goes through Resolve, or through Prepare
 * where its folder may have to be created, and the resulting path is handed to a system call.
 * Whole-file writes go to a draft that Move puts in place, so a reader finds the old content or
 * the new, not a mixture. Failed takes its reason from errno, so nothing that could change errno
 * belongs between a failing call and it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::string_view kDraftSuffix = ".part";

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> block;
    for (;;) {
      // After a failed open the number is -1, so read fails too and the caller gets no value; an
      // empty file gives an empty string.
      const ssize_t count = TEMP_FAILURE_RETRY(read(number_, block.data(), block.size()));
      if (count < 0) return std::nullopt;
      if (count == 0) return bytes;
      bytes.append(block.data(), static_cast<size_t>(count));
    }
  }

  // When the file could not be opened, errno still says why.
  bool WriteAll(std::string_view bytes) const {
    if (number_ < 0) return false;
    while (!bytes.empty()) {
      // A write may take fewer bytes than offered, so the loop goes on with the rest until none is
      // left.
      const ssize_t count = TEMP_FAILURE_RETRY(write(number_, bytes.data(), bytes.size()));
      if (count < 0) return false;
      bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
  }

  bool Sync() const { return fsync(number_) == 0; }

 private:
  int number_;
};

class Folder : public Files {
 public:
  Folder(fs::path top, Durability durability) : top_(std::move(top)), synced_(durability == Durability::kSynced) {}

  bool Exists(std::string_view name) const override { return access(Resolve(name).c_str(), F_OK) == 0; }

  std::optional<std::string> Read(std::string_view name) const override {
    return Descriptor(Resolve(name), O_RDONLY).ReadAll();
  }

  std::vector<std::string> List(std::string_view folder) const override {
    std::vector<std::string> names;
    std::error_code error, ignored;
    // An error ends the loop without throwing, so a folder that cannot be opened gives an empty
    // list.
    for (fs::directory_iterator entry(Resolve(folder), error), end; !error && entry != end; entry.increment(error))
      names.push_back(entry->path().filename().string() + (entry->is_directory(ignored) ? "/" : ""));
    std::ranges::sort(names);
    return names;
  }

  std::string PathOf(std::string_view name) const override { return Resolve(name).string(); }

  bool Write(std::string_view name, std::string_view bytes) override {
    const fs::path path = Prepare(name);
    // Without this check, the suffix added to an empty path would make a draft called .part in the
    // working directory.
    if (path.empty()) return Failed("write", name);
    const fs::path draft = fs::path(path).concat(kDraftSuffix);
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // When synced, the draft's bytes reach the disk before the rename; otherwise a power cut could
    // leave the final name on an incomplete file.
    if (file.WriteAll(bytes) && (!synced_ || file.Sync()) && Move(draft, path)) return true;
    // Logged before the unlink, which could overwrite errno.
    Failed("write", name);
    unlink(draft.c_str());
    return false;
  }

  bool Append(std::string_view name, std::string_view bytes) override {
    // The temporary lives to the end of the statement, so Failed reads errno before the file is
    // closed.
    return Descriptor(Prepare(name), O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes) || Failed("add to", name);
  }

  bool Rename(std::string_view from, std::string_view to) override {
    return Move(Resolve(from), Prepare(to)) || Failed("rename", from);
  }

  bool Remove(std::string_view name) override {
    return unlink(Resolve(name).c_str()) == 0 || errno == ENOENT || Failed("remove", name);
  }

 private:
  // Names can come from a server, so one that leads out of the folder gets the empty path, on which every call fails.
  fs::path Resolve(std::string_view name) const {
    const fs::path relative(name);
    // Joining an absolute path would drop top_, and a system call would stop reading at a null
    // character. A step of .. is refused even in a/../b, which would stay inside.
    const bool escapes = relative.is_absolute() || name.find('\0') != std::string_view::npos ||
                         std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; });
    if (!escapes) return top_ / relative;
    errno = EINVAL;
    return {};
  }

  fs::path Prepare(std::string_view name) const {
    fs::path path = Resolve(name);
    std::error_code ignored;  // the write that follows reports it
    if (!path.empty()) fs::create_directories(path.parent_path(), ignored);
    return path;
  }

  bool Move(const fs::path& from, const fs::path& to) const {
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    // The new name is an entry in the folder, so the folder needs a sync of its own. The result
    // doesn't change the answer, as the rename has already happened.
    if (synced_) Descriptor(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
  }

  bool Failed(std::string_view verb, std::string_view name) const {
    LogError("Cannot {} {} in {}: {}", verb, name, top_.string(), std::strerror(errno));
    return false;
  }

  fs::path top_;
  bool synced_;
};

}  // namespace

std::unique_ptr<Files> OpenFolder(const std::filesystem::path& folder, Durability durability) {
  return std::make_unique<Folder>(folder, durability);
}

}  // namespace platform::desktop

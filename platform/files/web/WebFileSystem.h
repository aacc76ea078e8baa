#pragma once
// The player's data on the web: the page's in-memory file system, mounted over the
// browser's IndexedDB. Every change (a record written, a file renamed, a folder made
// or deleted) asks the page to store the file system; the page runs one store at a
// time, in order, and starts another when changes came in meanwhile, so the browser
// never holds a later record without the earlier ones. When the browser refused a
// store (its quota is full, or storage is blocked), writes fail as on a full disk
// until a store works again: the game keeps the progress in memory and shows its
// notice, and each retry asks for another store.
#include "platform/files/DiskFileSystem.h"

namespace Platform {

class WebFileSystem : public DiskFileSystem {
public:
    FileStatus CreateFolder(const std::string& path) override;
    FileStatus DeleteFolder(const std::string& path) override;
    FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override;
    FileStatus RenameFile(const std::string& from, const std::string& to) override;

    // Whether the browser's store could be opened and read when the page started
    // (the stored data is loaded into the data folder before the program starts).
    static bool StoreAvailable();

private:
    // Fails when the last store was refused; otherwise runs the change and asks for a store.
    template <class Change> FileStatus Persisted(Change change);
};

}  // namespace Platform

#pragma once
// The persistent data of a run: the data folder, the file system that serves it (the
// journal, which keeps the changes of an open unit of work, in front of the disk or of
// a file system a test installed) and what layers above remember about that folder
// (the save layer's records that could not be written, through Own<T>()).
#include <memory>
#include <string>

#include "platform/engine/TypedSlots.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/JournalFileSystem.h"

namespace Platform {

class DataStore {
public:
    // Starts on the per-user data folder ($XDG_DATA_HOME/tworooms, else
    // ~/.local/share/tworooms) and the disk.
    DataStore();
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    // The file system in use (the journal in front of the installed one).
    FileSystem& System() { return journal_; }
    JournalFileSystem& Journal() { return journal_; }
    // The file system behind the journal (what a test wraps in a FaultyFileSystem).
    FileSystem& Installed() { return journal_.Inner(); }
    // Installs a file system behind the journal (not owned; must outlive its use);
    // nullptr restores the disk.
    void Install(FileSystem* system) { journal_.SetInner(system ? *system : disk_); }

    // The data folder, without a trailing "/".
    const std::string& DataFolder() const { return folder_; }
    void SetDataFolder(std::string folder);

    // What a layer above keeps about this store (one T, made on first use).
    template <class T>
    T& Own() {
        return owned_.Get<T>();
    }

private:
    DiskFileSystem disk_;
    JournalFileSystem journal_{disk_};
    std::string folder_;
    TypedSlots owned_;
};

}  // namespace Platform

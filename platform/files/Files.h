#pragma once
// The process's data store (DataStore: data folder, journal, installed file system,
// what the save layer remembers about the folder) for code without a store of its own.
// The program sets the data folder once from --data-dir; tests set it to a
// temporary folder and may install a FaultyFileSystem for a while.
#include <string>

#include "platform/files/FileSystem.h"

namespace Platform {

class DataStore;
class JournalFileSystem;

class Files {
public:
    static DataStore& Store();

    // The file system in use: the journal (which keeps the changes of an open unit of
    // work) in front of the disk, or of the file system a test installed.
    static FileSystem& System();
    static JournalFileSystem& Journal();
    // The file system behind the journal (what a test wraps in a FaultyFileSystem).
    static FileSystem& Installed();
    // Installs a file system behind the journal (not owned; must outlive its use);
    // nullptr restores the disk.
    static void Install(FileSystem* system);

    // The persistent data folder, without a trailing "/". Defaults to the per-user
    // data folder ($XDG_DATA_HOME/tworooms, else ~/.local/share/tworooms).
    static const std::string& DataFolder();
    static void SetDataFolder(std::string folder);
};

}  // namespace Platform

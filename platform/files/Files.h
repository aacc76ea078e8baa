#pragma once
// Where the program keeps its persistent data and which FileSystem serves it.
// The program sets the data folder once from --data-dir; tests set it to a
// temporary folder and may install a FaultyFileSystem for a while.
#include <string>

#include "platform/files/FileSystem.h"

namespace Platform {

class JournalFileSystem;

class Files {
public:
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

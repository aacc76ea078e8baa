#pragma once
// The program's main: parses the command line, prepares content and data folders,
// and runs either a headless scenario or the window.
namespace Platform {

class Program {
public:
    static int Main(int argc, const char* const* argv);
};

}  // namespace Platform

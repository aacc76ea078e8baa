#pragma once
// The program's main: parses the command line, prepares content and data folders,
// and runs either a headless scenario or the window.
namespace Platform {

class ScenarioHost;

class Program {
public:
    // `scenarios` plays --headless runs (and, on the web, the browser tests' scenarios).
    static int Main(int argc, const char* const* argv, ScenarioHost& scenarios);
};

}  // namespace Platform

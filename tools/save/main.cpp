// tworooms-save: shows, writes, rewrites and checks the game's save records.
#include <iostream>

#include "tools/save/SaveTool.h"

int main(int argc, char** argv) {
    return SaveTool(std::cout, std::cerr).Run(std::vector<std::string>(argv + 1, argv + argc));
}

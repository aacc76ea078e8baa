// Two Rooms: the game program.
#include "platform/program/Program.h"

int main(int argc, char** argv) { return Platform::Program::Main(argc, argv); }

#pragma once
// A temporary folder of this test alone: CTest runs tests as parallel processes, and
// other builds of the project may run the same tests at the same time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path UniqueTestFolder(const std::string& stem) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
    for (char& c : name)
        if (c == '/') c = '_';
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("tworooms-" + stem + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(folder);
    return folder;
}

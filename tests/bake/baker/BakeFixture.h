#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/Bundle.h"

namespace baketest {

// A content folder of its own and a place to bake it, both gone with the test.
class BakeTest : public ::testing::Test {
protected:
    BakeTest();
    ~BakeTest() override;

    struct Run {
        int code = 0;
        std::vector<std::string> made;  // the labels of the progress lines
        std::string errors;
    };

    void write(const std::string& name, const std::string& text);
    void remove(const std::string& name);
    std::string read(const std::string& outName) const;
    Run bake();
    std::shared_ptr<const engine::Bundle> bundle(const std::string& name) const;
    std::string stamp() const { return read("stamp"); }

    // Pictures from drawings and files, a layered sprite, a served folder and a resource.
    void writePictures();

    std::filesystem::path folder, content, out;
};

}  // namespace baketest

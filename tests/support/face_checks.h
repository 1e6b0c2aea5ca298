#pragma once
// Checks of a model's face (common/face.h): every row in its order, found by
// its key, shows the text expected; keys are unique; an unknown key throws.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"

namespace qrv::test {

struct FaceExpected {
  const char* key;
  std::string text;
};

template <class Model>
void ExpectFace(const Model& model, const std::vector<FaceExpected>& expected) {
  const auto& face = Model::Face();
  ASSERT_EQ(face.size(), expected.size());
  std::set<std::string_view> keys;
  for (std::size_t i = 0; i < face.size(); ++i) {
    EXPECT_EQ(face[i].key, expected[i].key) << "row " << i;
    EXPECT_FALSE(face[i].caption.empty()) << expected[i].key;
    EXPECT_EQ(Shown(model, expected[i].key), expected[i].text) << expected[i].key;
    keys.insert(face[i].key);
  }
  EXPECT_EQ(keys.size(), face.size()) << "a key used twice";
  EXPECT_THROW(Shown(model, "noSuchKey"), std::out_of_range);
}

}  // namespace qrv::test

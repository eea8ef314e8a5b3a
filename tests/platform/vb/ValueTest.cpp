/*
 * Checks how a variant-like value keeps its kind, converts to numbers, and hands out objects and
 * arrays, throwing when the content does not fit.
 */
#include "platform/vb/Value.h"

#include <gtest/gtest.h>

#include "platform/vb/RuntimeError.h"

namespace {

struct Thing : vb::Object {
    int id = 3;
};

TEST(Value, EmptyCountsAsZeroAndKindsAreKept) {
    EXPECT_TRUE(vb::Value().isEmpty());
    EXPECT_EQ(vb::Value().toDouble(), 0.0);
    EXPECT_EQ(vb::Value(std::int16_t{5}).kind(), vb::Value::Kind::Integer);
    EXPECT_EQ(vb::Value(2.5f).kind(), vb::Value::Kind::Single);
    // The half is not rounded up to 3.
    EXPECT_EQ(vb::Value(2.5f).toInteger(), 2);
    EXPECT_EQ(vb::Value(true).toDouble(), -1.0);
    EXPECT_THROW(vb::Value("text").toDouble(), vb::RuntimeError);

    const vb::Value object(std::make_shared<Thing>());
    // ASSERT ends the test here on a null pointer, before the next line dereferences it.
    ASSERT_TRUE(object.object<Thing>());
    EXPECT_EQ(object.object<Thing>()->id, 3);

    const vb::Value array(vb::Value::Array{vb::Value(1.0), vb::Value()});
    EXPECT_EQ(array.array().size(), 2u);
    EXPECT_THROW(vb::Value(1.0).array(), vb::RuntimeError);
}

}  // namespace

/*
 * Tests the registry helpers over an in-memory registry. RegWriteValue stores a string with one
 * trailing NUL and a DWORD as four bytes, and RegReadString turns either back into text. A missing
 * key or value gives empty text, and RegQueryValue reports a status code and empties its output
 * for a value of another type.
 */
#include "common/registry.h"

#include <gtest/gtest.h>

#include "platform/memorysettings.h"

namespace common {
namespace {

using platform::RegType;

class RegistryHelpers : public ::testing::Test {
 protected:
  // The key is created up front because the helpers never create keys.
  void SetUp() override { registry.AddKey(std::string(kRunKey)); }
  platform::MemoryRegistry registry;
};

TEST_F(RegistryHelpers, StringsAreStoredWithOneNulAndReadWithout) {
  ASSERT_EQ(RegWriteValue(registry, kRunKey, "VARELO", "/opt/savoria/tdh", RegType::String), kRegSuccess);
  const auto stored = registry.Query(kRunKey, "VARELO");
  ASSERT_TRUE(stored);
  // 17 bytes: the 16 characters and one terminating NUL.
  EXPECT_EQ(stored->data, std::string("/opt/savoria/tdh\0", 17));
  EXPECT_EQ(RegReadString(registry, kRunKey, "VARELO"), "/opt/savoria/tdh");
  ASSERT_EQ(RegWriteValue(registry, kRunKey, "VARELO", "", RegType::String), kRegSuccess);
  EXPECT_EQ(RegReadString(registry, kRunKey, "VARELO"), "");
}

TEST_F(RegistryHelpers, DwordsReadAsTheirNumber) {
  // The DWORD is given as decimal text, stored as four bytes and read back as the same text.
  ASSERT_EQ(RegWriteValue(registry, kRunKey, "N", "-5", RegType::Dword), kRegSuccess);
  EXPECT_EQ(registry.Query(kRunKey, "N")->data.size(), 4u);
  EXPECT_EQ(RegReadString(registry, kRunKey, "N"), "-5");
}

TEST_F(RegistryHelpers, FailuresGiveEmptyTextAndAStatus) {
  // Keys are never created: writing below a missing key fails.
  EXPECT_EQ(RegWriteValue(registry, "Software\\Nowhere", "X", "1", RegType::String), kRegNotFound);
  EXPECT_FALSE(registry.KeyExists("Software\\Nowhere"));
  EXPECT_EQ(RegReadString(registry, "Software\\Nowhere", "X"), "");
  EXPECT_EQ(RegReadString(registry, kRunKey, "Missing"), "");

  RegKey key;
  ASSERT_TRUE(RegOpenKey(registry, kRunKey, key));
  // A value of a type not read as text gives kRegOtherType, and the "stale" output is emptied
  // rather than kept.
  registry.Set(kRunKey, "Binary", {3, "\x01\x02"});
  std::string value = "stale";
  EXPECT_EQ(RegQueryValue(key, "Binary", value), kRegOtherType);
  EXPECT_EQ(value, "");
  // A string written without its NUL by another program keeps all its characters.
  registry.Set(kRunKey, "Bare", {1, "abc"});
  EXPECT_EQ(RegQueryValue(key, "Bare", value), kRegSuccess);
  EXPECT_EQ(value, "abc");
  // A one-byte value under type 4 is not read as a success.
  registry.Set(kRunKey, "Short", {4, "\x01"});
  EXPECT_NE(RegQueryValue(key, "Short", value), kRegSuccess);
}

}  // namespace
}  // namespace common

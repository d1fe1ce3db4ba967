// The converter's arithmetic, reading of typed values and the number formats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/unitconversion.h"

namespace tools {
namespace {

const NumberSeparators kFrench{",", " "};

TEST(UnitConversion, TypedValueIsReadUpToTheFirstCharacterThatEndsANumber) {
  const std::pair<const char*, double> cases[] = {
      {"2,5", 2},   {"2.5", 2.5}, {"  12", 12}, {"1 000", 1000}, {"-3.5", -3.5}, {"+.5", 0.5},
      {"", 0},      {"abc", 0},   {"-", 0},     {".", 0},        {"7km", 7},     {"1.2.3", 1.2},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
}

TEST(UnitConversion, ResultIsValueTimesFactorInOverFactorOut) {
  EXPECT_DOUBLE_EQ(ConvertValue(1, 1000, 1), 1000);
  EXPECT_DOUBLE_EQ(ConvertValue(1000, 1, 1000), 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A damaged table (factor 0, not a number, overflow) gives 0, which shows as empty.
  for (const auto& [in, out] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{nan, 1.0}, std::pair{1.0, nan},
                                std::pair{1e300, 1e-300}})
    EXPECT_EQ(ConvertValue(5, in, out), 0) << in << ' ' << out;
}

TEST(UnitConversion, FormatsShowTwoDecimalsFromOneAndTheSignificantDigitsBelow) {
  const std::pair<double, const char*> cases[] = {
      {1000, "1 000,00"},         {1, "1,00"},           {1234567.891, "1 234 567,89"},
      {0.5, "0,5"},               {0.123456, "0,1235"},  {0.05, "0,05"},
      {0.056789, "0,05679"},      {0.000123, "0,000123"}, {0.0001234567, "0,0001235"},
      {0, ""},                    {-0.5, "-0,5"},        {-0.00025, "-0,00025"},
      {-2500, "-2 500,0"},        {-1, "-1,0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatResult(value, kFrench), text) << value;
  // The count of leading zeros follows the size, so a negative value does not
  // run to a hundred decimals.
  EXPECT_LT(FormatResult(-0.3, kFrench).size(), 8u);
  EXPECT_EQ(FormatResult(1234.5, NumberSeparators{".", ","}), "1,234.50");
}

}  // namespace
}  // namespace tools

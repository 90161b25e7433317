/*
 * Checks that a masked secret shows at most its last four characters.
 */
#include "debug/menu/secret_mask.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(SecretMaskTest, ShowsNoMoreThanTheLastFourOfALongSecret) {
  struct Case {
    std::string_view secret;
    std::string_view shown;
  };
  // Eleven characters are hidden whole; from twelve on the last four show, so at least eight stay
  // hidden.
  const Case cases[] = {{"", "(none)"},
                        {"7f3c", "****"},
                        {"abcdefghijk", "****"},
                        {"abcdefghijkl", "****ijkl"},
                        {"0123456789ABCDEFGHIJKLMNOPQRSTUV", "****STUV"}};
  for (const auto& [secret, shown] : cases) EXPECT_EQ(MaskSecret(secret), shown) << secret;
}

}  // namespace
}  // namespace sv

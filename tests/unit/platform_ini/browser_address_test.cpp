// Which addresses the program hands to the desktop's browser.
#include "platform/browser.h"

#include <gtest/gtest.h>

using namespace k3;

TEST(是网页地址, OnlyHttpAndHttpsWithAHost) {
    EXPECT_TRUE(是网页地址("http://127.0.0.1:8080/a?b=c"));
    EXPECT_TRUE(是网页地址("HTTPS://example.test/"));
    EXPECT_FALSE(是网页地址("file:///etc/passwd"));
    EXPECT_FALSE(是网页地址("javascript:alert(1)"));
    EXPECT_FALSE(是网页地址("http:///x"));
    EXPECT_FALSE(是网页地址("http://"));
    EXPECT_FALSE(是网页地址("http://a b"));
    EXPECT_FALSE(是网页地址("-http://a"));
}

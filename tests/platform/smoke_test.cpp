/*
 * Checks that the two brandings give different executable names.
 */
#include <gtest/gtest.h>
#include "branding/branding.h"
TEST(Smoke, BrandingsDiffer) { EXPECT_NE(vellora::VelloraBranding().executableName, vellora::TessaroBranding().executableName); }

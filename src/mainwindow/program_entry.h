#pragma once

#include "branding/branding.h"

namespace vellora {

// The program's entry: application, forms, message loop. Returns the exit code.
int RunProgram(int argc, char** argv, const Branding& branding);

}  // namespace vellora

#pragma once

namespace vellora::test {

// Suites whose names end in ThreadTest carry the label "threads", which
// `make tsan` runs again under ThreadSanitizer. From this call on, a test that
// starts a thread of ours (the poll thread or any other) in a suite named
// otherwise would escape that run: it fails the test program. Called once by
// a test program's main, after InitGoogleTest.
void GuardThreadSuites();

}  // namespace vellora::test

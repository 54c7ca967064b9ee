// Linked into every test program: before main() runs, Qt is pointed at the
// offscreen platform (unless the run chose one) and at a settings home and a
// runtime folder inside the build tree, so that no test reads or writes the
// settings of the person running the tests.
#include <cstdlib>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

struct TestEnvironment {
    TestEnvironment() {
#ifndef _WIN32
        const std::string home = LORVAN_TEST_HOME;
        const std::string config = home + "/test-config";
        const std::string runtime = home + "/test-runtime";
        ::mkdir(config.c_str(), 0700);
        ::mkdir(runtime.c_str(), 0700);
        ::chmod(runtime.c_str(), 0700);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
#endif
    }
};

const TestEnvironment environment;

} // namespace

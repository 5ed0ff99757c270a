// libFuzzer entry of one target, chosen at build time (ORVALIS_FUZZ_TARGET); a broken property aborts.
#include "FuzzChecks.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

FuzzCheck targetCheck() {
    for (const FuzzTarget& target : fuzzTargets()) {
        if (target.name == ORVALIS_FUZZ_TARGET)
            return target.check;
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Some checks build the service sets, which expect an application object.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzCheck check = targetCheck();
    if (const char* broken = check(data, size)) {
        std::fprintf(stderr, "%s: property broken: %s\n", ORVALIS_FUZZ_TARGET, broken);
        std::abort();
    }
    return 0;
}

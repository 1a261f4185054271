/*
 * Clears three capabilities from the calling thread's effective set and restores the saved sets on
 * destruction. If either system call fails, the thread keeps what it had.
 */
#include "tests/faults/PermissionsEnforced.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace fault_testing {

namespace {

constexpr int kOverridingCapabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

__user_cap_header_struct header() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

PermissionsEnforced::PermissionsEnforced() {
    __user_cap_header_struct request = header();
    if (syscall(SYS_capget, &request, saved_) != 0) {
        return;
    }
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(lowered, saved_, sizeof lowered);
    for (int capability : kOverridingCapabilities) {
        // The permitted set stays untouched, which is what lets the destructor raise the
        // capability again.
        lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    request = header();
    lowered_ = syscall(SYS_capset, &request, lowered) == 0;
}

PermissionsEnforced::~PermissionsEnforced() {
    // After a failed capget saved_ may still be all zeros, and writing that back would drop every
    // capability.
    if (lowered_) {
        __user_cap_header_struct request = header();
        syscall(SYS_capset, &request, saved_);
    }
}

}  // namespace fault_testing

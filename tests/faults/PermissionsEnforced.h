// Root writes through file permissions, so a read-only folder stops nobody who runs the tests as
// root. While this object exists the calling thread obeys permissions like any user: the
// capabilities that override them are lowered, and raised again when it goes.
#pragma once

#include <linux/capability.h>

namespace fault_testing {

class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    bool lowered_ = false;
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
};

}  // namespace fault_testing

// Makes a recording host answer its bitmap requests the way a device host does, with opaque white
// bitmaps: drawables 40 x 20, every other picture of the size the request names.
#pragma once

#include "tests/support/puzzle/RecordingHostServices.h"

namespace testing_support {

void replyWithPlainBitmaps(RecordingHostServices& host);

}  // namespace testing_support

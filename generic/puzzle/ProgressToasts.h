// Tells the player, through the host's toast, when progress stops being saved and when it is
// saved again: once at each end of a run of failed writes (ProgressFiles), in the host's
// translation of the text when it has one.
#pragma once

class ProgressToasts {
public:
    ProgressToasts() = delete;

    static constexpr const char* kNotSavedKey = "ProgressNotSavedMessage";
    static constexpr const char* kNotSavedText = "Your progress could not be saved";
    static constexpr const char* kSavedAgainKey = "ProgressSavedAgainMessage";
    static constexpr const char* kSavedAgainText = "Your progress is saved again";

    // Starts following the runs; installing again changes nothing.
    static void install();
};

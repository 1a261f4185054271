// What the command tells of progress that could not be written: a
// {"event":"saveFailed","file":...,"reason":...} line when a file's failure begins (once per file
// in a run of failures, not once per retry), and exit status 3 when a write still fails at the
// end of the script.
#pragma once

class SaveFailureReport {
public:
    static constexpr int kProgressNotSaved = 3;

    SaveFailureReport();
    ~SaveFailureReport();
    SaveFailureReport(const SaveFailureReport&) = delete;
    SaveFailureReport& operator=(const SaveFailureReport&) = delete;

    // The exit status of a script that ran to its end.
    int exitStatus() const;
};

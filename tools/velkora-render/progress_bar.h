// progress_bar.h — how far a sequence of frames has come, on standard error
// when that is a terminal (a log or a pipe gets nothing).
#pragma once

namespace render {

class ProgressBar {
public:
    explicit ProgressBar(long total);
    ~ProgressBar();  // ends the bar's line
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Show(long done);

private:
    long total_;
    bool shown_;
};

}  // namespace render

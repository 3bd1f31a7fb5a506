// A script of input played on the offscreen backend as aquabox-offscreen plays it: the
// events of a frame are delivered before the frame runs, and the program's exit ends the
// run. Shared by the programs that run the frame cycle on a script (aquabox-offscreen,
// aquabox-scene-replay, the browser's picture harness).
#pragma once

#include "framework/Script.h"
#include "framework/offscreen/Offscreen.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace offscreen {

class ScriptRun {
public:
    // The events in the order of their frames (ParseScript's).
    explicit ScriptRun(const std::vector<ScriptEvent>& events) : m_events(events) {}

    // The frames run so far.
    std::uint64_t Frames() const { return m_frames; }

    // Runs the frames after Frames() up to lastFrame; stops early when the program quits or
    // presents no frame (a later call tries again). beforeExit() is called before a
    // `command exit` is delivered, while the last frame's scene is still there, and
    // afterFrame(frame) after each frame presented: a status other than 0 from either ends
    // the run and is returned. Otherwise 0.
    template <class BeforeExit, class AfterFrame>
    int RunTo(std::uint64_t lastFrame, BeforeExit&& beforeExit, AfterFrame&& afterFrame)
    {
        while (m_frames < lastFrame && !HasQuit()) {
            const std::uint64_t frame = m_frames + 1;
            while (m_next < m_events.size() && m_events[m_next].frame == frame) {
                const ScriptEvent& ev = m_events[m_next++];
                if (ev.action == ScriptAction::CommandExit) {
                    if (const int status = beforeExit())
                        return status;
                }
                Deliver(ev);
                if (HasQuit())
                    break;
            }
            if (HasQuit() || !RunFrame())
                break;
            m_frames = frame;
            if (const int status = afterFrame(frame))
                return status;
        }
        return 0;
    }

    // The same with nothing to do before the exit or after a frame.
    void RunTo(std::uint64_t lastFrame)
    {
        RunTo(lastFrame, [] { return 0; }, [](std::uint64_t) { return 0; });
    }

private:
    const std::vector<ScriptEvent>& m_events;
    std::size_t m_next = 0;
    std::uint64_t m_frames = 0;
};

} // namespace offscreen

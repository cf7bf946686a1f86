#pragma once
// The pace of frames while something moves: the compositor's wait gives it where it works;
// where that wait returns at once (no compositor, a remote session, a display asleep, Wine)
// a timer at the display's refresh rate gives it instead, so frames never come faster than
// the display shows them.
class cadenceImages {
  public:
    // Refresh rates the display reports as 0 or 1 mean "the hardware's default". Frames that
    // only move parts of the page (gauges easing) come at most 30 times a second.
    static double periodeDe(int frequenceHz, bool partiesSeules = false);

    explicit cadenceImages(double periode) : periode_(periode) {}
    // The frame's wait on the compositor ended at `t` (seconds), or failed.
    void apresAttente(double t, bool reussie);
    // Seconds to wait at `t` before the next frame; 0 when it may be drawn now.
    double reste(double t) const;
    void changerPeriode(double periode) { periode_ = periode; }

  private:
    double periode_;
    // When the last frame was allowed to end; negative before the first.
    double fin_ = -1;
};

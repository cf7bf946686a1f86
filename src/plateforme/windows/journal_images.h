#pragma once
// For the benchmarks only: when VELLUMTIDE_JOURNAL_IMAGES names a file, the wall-clock time
// of every frame the window paints, written there when the window goes, one a line in
// seconds since 1970, so that a script can count the frames of an interval it timed itself.
#include <string>
#include <vector>

class JournalImages {
  public:
    JournalImages();
    void image();
    // Nothing when no file is named or it cannot be written.
    void ecrire() const;

  private:
    std::wstring fichier_;
    std::vector<double> instants_;
};

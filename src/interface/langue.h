#pragma once
// The interface language: texts are written in French and translated when shown.
#include <functional>
#include <string>

// The text in the current language. Format strings go through here before their values are
// filled in; texts built from pieces translate their fixed pieces.
std::string tr(const std::string& francais);
// The start language: the one the data file remembers, English otherwise.
void initLangue();
// The same from a remembered code, empty for none.
void choisirLangue(const std::string& memorisee);
// French becomes English, anything else French; remembered in the data file.
void changerLangue();
// "fr" or "en" (or a code the data file held as is).
std::string langueCourante();
// Run on the interface thread after every switch, in the order registered (cue banners,
// chat presence, repaint). Registration happens on the interface thread too.
void surChangementLangue(std::function<void()> action);

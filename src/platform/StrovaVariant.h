#pragma once
// What kind of value a QVariant read from outside holds (a settings file, a reply).

#include <QVariant>

class StrovaVariant
{
public:
    // Whether the value holds a number of any width (not a text that reads as one).
    static bool isNumber(const QVariant &value);
};

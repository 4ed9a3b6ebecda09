import QtQuick
import Qt5Compat.GraphicalEffects
import Strova

// The glow around the side of a row that has just scored. A file of its own, loaded only
// while a side glows: the graphical effects module and its shaders come with the first goal.
RectangularGlow {
    property real highlightRadius: 4
    glowRadius: 6
    spread: 0.2
    color: StrovaStyle.goalGlowColor
    cornerRadius: highlightRadius + glowRadius
}

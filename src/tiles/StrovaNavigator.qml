import QtQuick

// What a screen may ask of the navigator it lives in (StrovaScreen.navigator).
// BaseViewNavigator is the navigator; this base type exists so that a screen can name
// its navigator's type without the two files depending on each other.
Item {
    // "normal" (flat) or "beveled": the look of StrovaActionButton in the action bar.
    property string buttonLook: "normal"

    // Puts a screen of the given kind on top, with its data object.
    function push(kind, viewData) {}
    // Removes the top screen and shows the one below; false on the first screen.
    function pop() { return false }
    // push() once the change under way (a pop, a push, a tab change) has finished: for a
    // screen that is being left and puts another in its place.
    function pushAfter(kind, viewData) {}
}

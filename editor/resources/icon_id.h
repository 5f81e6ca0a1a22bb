// The number of the program icon, shared by the resource script and the window that shows it.
// A plain macro, because the resource compiler reads this file too.
#ifndef TAVORIN_EDITOR_RESOURCES_ICON_ID_H_
#define TAVORIN_EDITOR_RESOURCES_ICON_ID_H_

/// The program icon: the lowest icon number, so the shell shows it for the file too.
#define TAVORIN_ICON_PROGRAM 1

#endif  // TAVORIN_EDITOR_RESOURCES_ICON_ID_H_

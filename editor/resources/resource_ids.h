// Numbers of the program file's resources, shared by the resource script and the code that
// loads them. Plain macros, because the resource compiler reads this file too.
#ifndef TAVORIN_EDITOR_RESOURCES_RESOURCE_IDS_H_
#define TAVORIN_EDITOR_RESOURCES_RESOURCE_IDS_H_

/// The program icon: the lowest icon number, so the shell shows it for the file too.
#define TAVORIN_ICON_PROGRAM 1
/// The tab pictures of the page control, 32 x 32.
#define TAVORIN_BITMAP_TAB_ABOUT 101
#define TAVORIN_BITMAP_TAB_SCHEDULE 102
/// The glyphs of the two buttons, 32 x 32.
#define TAVORIN_BITMAP_GLYPH_SAVE 103
#define TAVORIN_BITMAP_GLYPH_REMOVE 104

#endif  // TAVORIN_EDITOR_RESOURCES_RESOURCE_IDS_H_

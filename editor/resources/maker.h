// The maker's name, notice and web page, and the program's version: read by the version
// resource and by the designed form, so each is written once. Plain macros, because the
// resource compiler reads this file too.
#ifndef TAVORIN_EDITOR_RESOURCES_MAKER_H_
#define TAVORIN_EDITOR_RESOURCES_MAKER_H_

/// The maker's name, as the version resource's company entry gives it.
#define TAVORIN_MAKER_NAME "Brelmik"
/// The maker's notice: the About page's last line and the version resource's legal entry.
#define TAVORIN_MAKER_NOTICE "Copyright (C) 2026 Brelmik"
/// The maker's home page, which the About page's link opens.
#define TAVORIN_MAKER_WEB_PAGE "https://www.brelmik.com/"

/// The file version of the program file, as the four numbers of the fixed version part.
#define TAVORIN_FILE_VERSION 1, 0, 0, 20
#define TAVORIN_FILE_VERSION_TEXT "1.0.0.20"
/// The product version: the fixed part carries the file's numbers, the text its own.
#define TAVORIN_PRODUCT_VERSION 1, 0, 0, 20
#define TAVORIN_PRODUCT_VERSION_TEXT "1.0.0.0"

#endif  // TAVORIN_EDITOR_RESOURCES_MAKER_H_

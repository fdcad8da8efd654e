#pragma once
// Where the files the program reads from disk at run time lie: the language
// files ("translation/") and the keyboard pictures ("images/hidImages/").
//
// A build tree, or a folder the program was unpacked to, keeps them beside
// the program. An installed program keeps them in "<prefix>/share/tavrin/",
// found relative to the program ("<prefix>/bin/tavrin"), so any install
// prefix works without a path built into the program.

#include <QString>

namespace programFiles {

// The folder that holds the program's files, for the program in
// programDir: programDir itself when it holds "translation" or "images",
// otherwise "<programDir>/../share/tavrin" when that folder exists,
// otherwise programDir (the files are then missing, and whoever reads one
// says so). Returned without a trailing slash.
QString folderFor(const QString &programDir);

// The same for the running program (QCoreApplication::applicationDirPath),
// found on the first call and kept for the run.
QString folder();

// The relative path below the program's folder ("translation/German.qm").
QString path(const QString &relative);

} // namespace programFiles

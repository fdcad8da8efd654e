#pragma once
// Reading the kernel's text files under /proc and /sys.
//
// Those files report a size of 0, so QFile::atEnd() is true before the first
// read and a `while (!file.atEnd())` loop reads nothing. Read them whole
// instead.

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of the file without their line ends; false in *ok (when given)
// when the file could not be opened.
QList<QByteArray> readFileLines(const QString &path, bool *ok = nullptr);

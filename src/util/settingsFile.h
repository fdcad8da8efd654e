#pragma once
// Writing a QSettings INI file so that a failed save is noticed.
//
// QSettings saves through QSaveFile, whose commit() misses a failed flush
// of its write buffer: on a nearly full disk the settings file is left
// empty or cut short while status() still says NoError. syncSettingsFile()
// reads the file back after the save; when a key is missing from it, the
// previous file is put back (the space it took is free again) and the save
// counts as failed. A symbolic link in the file's place is not written
// through: it is removed first and the save makes a file of its own there.
// Every change of the program's settings files is saved with it (a QSettings
// object that is changed and then destroyed saves through such a link).

class QSettings;
class QString;

// Saves the settings of an INI-format QSettings. False (and the reason
// logged) when the file could not be written whole.
bool syncSettingsFile(QSettings &settings);
// Stores text under key and saves the file, unless the file holds that
// text there already: a start that changes nothing then writes nothing (a
// save takes a lock file and two flushes to disk). False when a save was
// needed and failed.
bool storeSettingText(QSettings &settings, const QString &key, const QString &text);

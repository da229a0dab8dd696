// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QList>
#include <QString>

namespace runivo {

// One sample that comes with the program: a folder with a script, its pictures and a
// README whose first line ("# ...") is its title.
struct Sample {
    QString title;
    QString folder; // absolute path
};

// Where the samples are: <exe dir>/../share/runivo-editor/samples, where the package puts
// them and where the build copies them beside its programs.
QString SamplesFolder(const QString& executablePath);

// The samples there, in the order of their folders' names; none when the folder is missing.
QList<Sample> SamplesBeside(const QString& executablePath);

// The folder the user's copies go to: "Runivo サンプル" in the documents folder.
QString SampleCopiesFolder();

// Copies the sample's folder into SampleCopiesFolder() under the sample's folder name, or
// "name (2)", "name (3)" … when a copy of that name exists (an existing copy is never
// touched), and returns the path of the copy's script. When the copy cannot be made, shows
// why in a plain box, leaves nothing of it behind and returns nothing.
std::optional<QString> CopySampleForUser(const Sample& sample);

} // namespace runivo

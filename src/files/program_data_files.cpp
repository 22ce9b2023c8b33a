/*
 * Builds the program's DataFiles from its own folder, encoded for the file system, and
 * KUTYAPIK_DATA_DIR.
 */
#include "program_data_files.h"

#include <QCoreApplication>
#include <QFile>

namespace kutyapik {

DataFiles programDataFiles() {
    const QByteArray programFolder = QFile::encodeName(QCoreApplication::applicationDirPath());
    return DataFiles(programFolder.toStdString(), KUTYAPIK_DATA_DIR);
}

}  // namespace kutyapik

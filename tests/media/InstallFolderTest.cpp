// The install folder holds every media file, and the generator leaves the game's data files alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "MediaFolder.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every plain file under the folder, as paths relative to it; hidden files included.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (walk.hasNext()) files << QDir(folder).relativeFilePath(walk.next());
  files.sort();
  return files;
}

int RunGenerator(const QStringList& arguments) {
  QProcess generator;
  generator.start(QStringLiteral(VANTRICE_MEDIA_GENERATOR), arguments);
  if (!generator.waitForFinished(120000)) return -1;
  return generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
}

TEST(InstallFolder, HoldsEveryMediaFileUnderItsExactName) {
  for (const QString& name : MediaFileNames()) {
    const QFileInfo file(InstallPath(name));
    EXPECT_TRUE(file.isFile()) << name.toStdString();
    EXPECT_GT(file.size(), 44) << name.toStdString();
  }
}

// A second run writes the same bytes into a folder where the game has already saved its data
// files, keeps them as they were and leaves nothing else behind.
TEST(InstallFolder, RegeneratingKeepsTheDataFilesAndWritesTheSameMedia) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* name;
    QByteArray bytes;
  } dataFiles[] = {{"Dati.txt", "\"S\xEC\"\r\n\"No\"\r\n12\r\n"},
                   {"Nome.txt", "\"Niccol\xF2\"\r\n"},
                   {"Musiche.txt", "\"S\xEC\"\r\n"}};
  for (const auto& data : dataFiles) ASSERT_TRUE(WriteAll(folder.filePath(data.name), data.bytes));

  ASSERT_EQ(RunGenerator({folder.path()}), 0);

  for (const auto& data : dataFiles)
    EXPECT_EQ(ReadAll(folder.filePath(data.name)), data.bytes) << data.name;
  QStringList expected = MediaFileNames();
  for (const auto& data : dataFiles) expected << data.name;
  expected.sort();
  EXPECT_EQ(FilesUnder(folder.path()), expected);
  for (const QString& name : MediaFileNames())
    EXPECT_TRUE(ReadAll(folder.filePath(name)) == ReadAll(InstallPath(name))) << name.toStdString();
}

TEST(InstallFolder, GeneratorFailsLoudlyWhenItCannotMakeTheFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString blocker = folder.filePath("Vantrice");
  ASSERT_TRUE(WriteAll(blocker, "not a folder"));
  EXPECT_NE(RunGenerator({blocker}), 0);
  EXPECT_EQ(ReadAll(blocker), QByteArray("not a folder"));
}

}  // namespace

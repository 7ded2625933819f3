// Build tool: turns the program's PNG icon into C++ source holding its pixels, so that
// the program shows its icon without an image reader (which loads every image plugin).
//   IconPixels <icon.png> <output.cpp>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: IconPixels <icon.png> <output.cpp>\n");
        return 2;
    }
    const QImage Icon =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (Icon.isNull() || Icon.width() != Icon.height()) {
        std::fprintf(stderr, "IconPixels: %s is no square picture\n", argv[1]);
        return 1;
    }
    QByteArray Source = "// Generated from " + QByteArray(argv[1]) + " by IconPixels.\n" +
                        "#include \"app/ApplicationIcon.h\"\n\n" +
                        "const int ApplicationIconSize = " + QByteArray::number(Icon.width()) +
                        ";\nalignas(4) const unsigned char ApplicationIconPixels[] = {";
    const auto* Bytes = Icon.constBits();
    for (qsizetype Index = 0; Index < Icon.sizeInBytes(); ++Index)
        Source += (Index % 16 ? " " : "\n    ") + QByteArray::number(Bytes[Index]) + ',';
    Source += "\n};\n";
    QSaveFile Output(QString::fromLocal8Bit(argv[2]));
    if (!Output.open(QIODevice::WriteOnly) || Output.write(Source) != Source.size() ||
        !Output.commit()) {
        std::fprintf(stderr, "IconPixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

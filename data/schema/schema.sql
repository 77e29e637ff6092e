-- The order database. Column order is part of the format: the program writes
-- and reads columns by position. Key columns compare without regard to
-- letter case through KEYFOLD, a collation every connection of the program
-- and of its data tool registers (see src/orders/db/KeyText.h). RecNo is
-- assigned by the database and never reused.

CREATE TABLE Main (
    RecNo INTEGER PRIMARY KEY AUTOINCREMENT,
    SampleNo TEXT COLLATE KEYFOLD,
    StyleNo TEXT COLLATE KEYFOLD,
    StyleName TEXT,
    Price TEXT,
    Qua TEXT,
    PrtStyle TEXT,
    chandi TEXT,
    SXT TEXT
);
CREATE INDEX Main_SampleNo ON Main (SampleNo);
CREATE INDEX Main_StyleNo ON Main (StyleNo);

CREATE TABLE Color (
    RecNo INTEGER PRIMARY KEY AUTOINCREMENT,
    StyleNo TEXT COLLATE KEYFOLD,
    ColorNo TEXT COLLATE KEYFOLD
);
CREATE INDEX Color_StyleColor ON Color (StyleNo, ColorNo);

CREATE TABLE StySize (
    RecNo INTEGER PRIMARY KEY AUTOINCREMENT,
    StyleNo TEXT COLLATE KEYFOLD,
    ColorNo TEXT COLLATE KEYFOLD,
    SizeNo TEXT COLLATE KEYFOLD,
    Quantity REAL
);
CREATE INDEX StySize_StyleColorSize ON StySize (StyleNo, ColorNo, SizeNo);
CREATE INDEX StySize_StyleSize ON StySize (StyleNo, SizeNo);

CREATE TABLE Quastr (
    RecNo INTEGER PRIMARY KEY AUTOINCREMENT,
    quastr TEXT COLLATE KEYFOLD
);
CREATE INDEX Quastr_quastr ON Quastr (quastr);

CREATE TABLE origin (
    RecNo INTEGER PRIMARY KEY AUTOINCREMENT,
    chandi TEXT COLLATE KEYFOLD
);
CREATE INDEX origin_chandi ON origin (chandi);

CREATE TABLE SXT (
    RecNo INTEGER PRIMARY KEY AUTOINCREMENT,
    Spare TEXT,
    stysize TEXT COLLATE KEYFOLD,
    BodyLength TEXT,
    Chest TEXT,
    Weight TEXT,
    Hip TEXT
);
CREATE INDEX SXT_stysize ON SXT (stysize);

-- The print record of the label job being printed: one row, replaced at
-- every job; the same 41 fields as Data/print.dbf.
CREATE TABLE "print" (
    PSTYLENO TEXT,
    PSTYLENAME TEXT,
    PPRICE TEXT,
    PQUA TEXT,
    PCOLORNO TEXT,
    PSIZENO TEXT,
    QTY REAL,
    BARCODE TEXT,
    PCHANDI TEXT,
    Q1KEY TEXT,
    Q1VAL TEXT,
    S1KEY TEXT,
    S1VAL TEXT,
    Q2KEY TEXT,
    Q2VAL TEXT,
    S2KEY TEXT,
    S2VAL TEXT,
    Q3KEY TEXT,
    Q3VAL TEXT,
    S3KEY TEXT,
    S3VAL TEXT,
    Q4KEY TEXT,
    Q4VAL TEXT,
    S4KEY TEXT,
    S4VAL TEXT,
    Q5KEY TEXT,
    Q5VAL TEXT,
    S5KEY TEXT,
    S5VAL TEXT,
    Q6KEY TEXT,
    Q6VAL TEXT,
    S6KEY TEXT,
    S6VAL TEXT,
    Q7KEY TEXT,
    Q7VAL TEXT,
    S7KEY TEXT,
    S7VAL TEXT,
    Q8KEY TEXT,
    Q8VAL TEXT,
    S8KEY TEXT,
    S8VAL TEXT
);

-- Starting rows of a new order database: common quality phrases, places of
-- origin and the measurements of the common size codes. A phrase line of
-- the form key:value prints as a key and a value on the tag.

INSERT INTO Quastr (quastr) VALUES ('面料:100%棉');
INSERT INTO Quastr (quastr) VALUES ('面料:65%聚酯纤维 35%棉');
INSERT INTO Quastr (quastr) VALUES ('里料:100%聚酯纤维');
INSERT INTO Quastr (quastr) VALUES ('执行标准:FZ/T 81007-2012');
INSERT INTO Quastr (quastr) VALUES ('安全技术类别:GB 18401-2010 B类');
INSERT INTO Quastr (quastr) VALUES ('安全技术类别:GB 31701-2015 B类');
INSERT INTO Quastr (quastr) VALUES ('检验员:合格');
INSERT INTO Quastr (quastr) VALUES ('洗涤方法:30℃以下水温手洗，不可漂白');

INSERT INTO origin (chandi) VALUES ('中国');
INSERT INTO origin (chandi) VALUES ('中国浙江');
INSERT INTO origin (chandi) VALUES ('中国广东');
INSERT INTO origin (chandi) VALUES ('中国江苏');
INSERT INTO origin (chandi) VALUES ('中国上海');

-- Children's sizes by height, then adult letter sizes.
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('90', '身长:90cm', '胸围:52cm', '体重:13kg', '臀围:54cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('100', '身长:100cm', '胸围:54cm', '体重:16kg', '臀围:57cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('110', '身长:110cm', '胸围:56cm', '体重:19kg', '臀围:60cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('120', '身长:120cm', '胸围:60cm', '体重:23kg', '臀围:64cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('130', '身长:130cm', '胸围:64cm', '体重:28kg', '臀围:68cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('140', '身长:140cm', '胸围:68cm', '体重:34kg', '臀围:72cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('150', '身长:150cm', '胸围:72cm', '体重:41kg', '臀围:77cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('160', '身长:160cm', '胸围:80cm', '体重:50kg', '臀围:84cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('S', '身长:160cm', '胸围:84cm', '体重:55kg', '臀围:88cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('M', '身长:165cm', '胸围:88cm', '体重:60kg', '臀围:92cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('L', '身长:170cm', '胸围:92cm', '体重:65kg', '臀围:96cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('XL', '身长:175cm', '胸围:96cm', '体重:72kg', '臀围:100cm');
INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES ('XXL', '身长:180cm', '胸围:100cm', '体重:80kg', '臀围:104cm');

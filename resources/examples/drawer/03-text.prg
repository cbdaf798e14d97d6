// Надписи: шрифты, размеры, начертания, цвета и наклон текста.
главная {
  целые угол;
  Brush(RGB(255, 255, 255), 1);

  Font("Times New Roman", 28, 1);
  TextColor(RGB(20, 60, 140));
  TextOut(30, 20, "Надписи Чертёжника");

  Font("Arial", 16, 0);
  TextColor(0);
  TextOut(30, 80, "Arial — обычный");
  Font("Arial", 16, 1);
  TextOut(30, 108, "Arial — полужирный");
  Font("Times New Roman", 16, 2);
  TextOut(30, 136, "Times New Roman — курсив");
  Font("Courier New", 16, 4);
  TextOut(30, 164, "Courier New — подчёркнутый");
  Font("Arial", 16, 8);
  TextColor(RGB(150, 150, 150));
  TextOut(30, 192, "зачёркнутый текст");

  // Веер: одна и та же надпись, повёрнутая от 0 до 90 градусов; каждая
  // начинается в 110 пикселях от общего центра (60, 575) по своему лучу.
  Font("Arial", 16, 1);
  цикл (угол = 0; угол <= 90; угол = угол + 15) {
    TextColor(RGB(220 - 2 * угол, 40, 40 + 2 * угол));
    TextAngle(угол);
    TextOut(60 + round(110 * cosg(угол)), 575 - round(110 * sing(угол)), "Привет, мир!");
  }

  // Вертикальные надписи.
  Font("Arial", 18, 1);
  TextColor(RGB(20, 130, 60));
  TextAngle(90);
  TextOut(480, 570, "Снизу вверх");
  TextColor(RGB(200, 110, 0));
  TextAngle(270);
  TextOut(560, 250, "Сверху вниз");
  TextAngle(0);
}

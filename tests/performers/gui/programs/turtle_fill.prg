// A triangle filled with colour 10; the Turtle stays visible inside it while
// it fills, and its picture is not filled over.
main {
  покажись;
  опусти_перо;
  курс(90);
  повтори (3) {
    вперед(120);
    влево(120);
  }
  подними_перо;
  в_точку(60, 30);
  опусти_перо;
  закрась(10);
  подними_перо;
  домой;
  скройся;
}

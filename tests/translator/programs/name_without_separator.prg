main { }
целые x y;

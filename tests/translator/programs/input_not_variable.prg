main { input 5; }

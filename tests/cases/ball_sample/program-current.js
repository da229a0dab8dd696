<script type="text/javascript">
// This script was made by Runivo editor.
// Runivo was made by the Runivo editor team
// Don't remove these lines.

(function(){
var w, h, x, y, vx, vy, ax, ay, as, pc, ps, fl, fc, evc, pic, tID, i, cImg;

function boot(){
  cImg = document.getElementById("runivo3a9c808a");
  if(cImg){
    w = (document.compatMode == "CSS1Compat" ? document.documentElement : document.body).clientWidth;
    h = (document.compatMode == "CSS1Compat" ? document.documentElement : document.body).clientHeight;
    x = 20;
    y = 0;
    vx = 2;
    vy = 0;
    ax = 0;
    ay = 1;
    cImg.width = 32;
    cImg.height = 32;
    as = 3;
    pc = 2;
    ps = 0;
    fl = 0;
    fc = 0;
    evc = new Array(4)
    for(i=0;i<4;i++){
      evc[i] = 0;
    }
    pic = new Array(2)
    for(i=0;i<2;i++){
      pic[i] = new Image;
    }
    pic[0].src = "ボール1.png";
    pic[1].src = "ボール2.png";
    tID = setInterval(pwait,1000);
  }
}

function pwait(){
  for(i=0;i<2;i++) if(!pic[i].complete) return;
  clearInterval(tID);
  cImg.src = pic[0].src;
  cImg.style.left = x + "px";
  cImg.style.top = y + "px";
  cImg.style.display = "";
  tID = setInterval(doframe,40);
}

function doframe(){
  fc++;
  if((y>=400&&vy>=1)&&evc[0]<3){
    vy = -18;
    evc[0]++;
  }
  else
  if((y>=400&&vy>=1)&&evc[1]<3){
    vy = -12;
    evc[1]++;
  }
  else
  if((y>=400&&vy>=1)&&evc[2]<3){
    vy = -7;
    evc[2]++;
  }
  else
  if((y>=400&&vy>=1)&&evc[3]<1){
    vx = 0;
    vy = 0;
    ay = 0;
    clearInterval(tID);
    return;
    evc[3]++;
  }
  vx = vx + ax;
  vy = vy + ay;
  x = x + vx;
  y = y + vy;
  cImg.src = pic[Math.floor(fc/as) % pc + ps].src;
  cImg.style.left = x + "px";
  cImg.style.top = y + "px";
}

window.addEventListener("load", boot);
})();
</script>
